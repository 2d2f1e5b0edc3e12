// The style sheet and the script of the reference pages.
//
// The search looks in names, values, keywords and load targets (block and
// offset), in any case; every word must match somewhere. Hits are ranked by
// the worst of their words: the exact name, then a name that begins with the
// word, then the word as whole words of the name (words start after '_' and
// at a capital after a small letter or digit, as name_html breaks names),
// then the start of a word, then anywhere inside the name, and last a match
// in the other texts only; then by the sum over the words, then shorter names
// first, then catalogue order. Wording is forgiven as prefbase search
// forgives it, from the tables the index carries (name_search.cpp): synonyms,
// phrases that names abbreviate, unit words and the modules' long names. When
// no default matches every word, the index lists those that match the most,
// marked partial. The index lists the hits of every module; a
// module page filters its rows, puts its best hits first in the same order
// (the first hundred: a negative CSS order in the flex column, so no row
// moves in the document; reordering all of thousands of rows would cost more
// than the search itself), the other hits following in the module's order,
// and names the other modules with hits. With a site's values, "changed" and "with
// warnings" keep only the defaults so marked, with or without words.
//
// '/' focuses the search box and Enter opens the first hit. The search and
// the filters travel in the address (?q=...&changed=1&warnings=1) from page to
// page. A link to a row that the filter hides shows that row before the
// browser scrolls to it.
//
// Wide screens show a row's cells as columns; below 720 pixels each row is a
// card whose cells carry their labels.
#include "reference_site.h"

namespace prefbase::tool::reference {

// Rows are grid items inside a flex column, so the script can rank them by setting order alone.
// The header row's order of -10000 keeps it above the -100 to -1 that ranked rows get. The script
// measures the header's height into --header, so the sticky column heads and a linked row's scroll
// margin clear it; 3.2em applies until then. .r[hidden] needs its own display:none, because the
// display:grid rule would otherwise show hidden rows. In the narrow layout the ::before labels
// name cells 2 to 5 by position, so they must follow the rows' cell order.
const char* const kStyleSheet =
    R"css(:root{--ink:#1d1d1f;--muted:#5f6b76;--line:#d8dde3;--head:#f3f5f7;--accent:#2a5db0;--changed:#fff4cc;--warn:#b3261e;--mono:"DejaVu Sans Mono",monospace}
*{box-sizing:border-box}
body{margin:0;font:14px/1.4 "DejaVu Sans",system-ui,sans-serif;color:var(--ink);background:#fff}
header{position:sticky;top:0;z-index:2;display:flex;flex-wrap:wrap;gap:.4em 1em;align-items:center;padding:.6em 1em;background:#fff;border-bottom:1px solid var(--line)}
header h1{font-size:1.1em;margin:0}
a{color:var(--accent);text-decoration:none}
a:hover{text-decoration:underline}
#q{flex:0 1 27em;min-width:0;font:inherit;padding:.3em .6em;border:1px solid #9aa3ad;border-radius:4px}
.only{display:flex;gap:1em;white-space:nowrap}
.only input{margin:0 .3em 0 0;vertical-align:-2px}
#count{color:var(--muted)}
nav.modules{flex-basis:100%;font-size:.85em;color:var(--muted)}
nav.modules a{margin-right:.6em}
nav.modules a.here{font-weight:bold;color:var(--ink)}
main{padding:.6em 1em 2em}
p.note,#elsewhere{color:var(--muted);margin:.4em 0}
code,.r>div:nth-child(2){font:12.5px/1.35 var(--mono);white-space:pre-wrap;overflow-wrap:anywhere}
.r b{display:block;font:bold 13px/1.35 var(--mono);overflow-wrap:break-word}
.r>div:first-child>small,.v>small{display:block}
small{color:var(--muted)}
.defaults{display:flex;flex-direction:column}
.hd,.r{display:grid;grid-template-columns:minmax(0,38fr) minmax(0,22fr) minmax(0,40fr)}
.loaded>.hd,.loaded>.r{grid-template-columns:minmax(0,29fr) minmax(0,14fr) minmax(0,20fr) minmax(0,18fr) minmax(0,19fr)}
.hd{order:-10000;position:sticky;top:var(--header,3.2em);z-index:1;background:var(--head);font-weight:bold;border-bottom:1px solid var(--line)}
.r{border-bottom:1px solid var(--line);content-visibility:auto;contain-intrinsic-size:auto 64px;scroll-margin-top:calc(var(--header,3.2em) + 2.5em)}
.hd>div,.r>div{padding:.35em .5em;min-width:0}
.r[hidden]{display:none}
.r:target{background:#dbe8ff}
.r.chg>.v{background:var(--changed)}
.mark{display:inline-block;margin-left:.4em;padding:0 .35em;border-radius:3px;color:#fff;font:bold .75em/1.5 "DejaVu Sans",sans-serif}
.chg-mark{background:#b07d00}
.ref-mark{background:var(--warn)}
code.refused{text-decoration:line-through;color:var(--warn)}
ul.w{margin:0;padding-left:1.1em;color:var(--warn);font-size:.9em;overflow-wrap:anywhere}
.ok{color:#2e7d32}
.off{text-decoration:line-through}
table{border-collapse:collapse}
th,td{border-bottom:1px solid var(--line);padding:.3em .6em;text-align:left;vertical-align:middle}
thead th{background:var(--head)}
td.num{text-align:right;font-variant-numeric:tabular-nums}
#results ol{padding-left:1.5em}
#results li{margin:.15em 0}
a.hit{font-family:var(--mono)}
svg.sample{display:block;max-width:100%;height:auto}
@media (max-width:720px){
header{padding:.5em .6em;gap:.3em .8em}
#q{flex:1 1 100%}
nav.modules{white-space:nowrap;overflow-x:auto}
main{padding:.5em .6em 2em}
.hd{display:none}
.r,.loaded>.r{display:block;padding:.45em 0}
.r>div{position:relative;padding:.1em 0 .1em 92px}
.r>div:first-child{padding:0 0 .25em}
.r>div:empty{display:none}
.r>div:nth-child(n+2)::before{position:absolute;left:0;top:.15em;color:var(--muted);font:12px/1.35 "DejaVu Sans",sans-serif}
.r>div:nth-child(2)::before{content:"Built-in"}
.r>div:nth-child(3)::before{content:"Allowed"}
.r>div:nth-child(4)::before{content:"Loaded"}
.r>div:nth-child(5)::before{content:"Validation"}
th,td{padding:.25em .35em}
table.modules{font-size:.85em}
table.fonts{display:block;overflow-x:auto}
}
)css";

// Name tiers 1 to 5 follow Rank, with 6 or 0 for no match, and fold into one key: worst*1e6 +
// sum*1e3 + the name's length after its module prefix, capped at 999; an exact full or short name
// gets 0. Take "tip" in a name HoleTipAngle with no prefix. The match at index 4 starts a word (T
// after e) and ends one (A after p), so it is tier 2 and the key is 2002012. A key of 5e6 or more
// means some term was found only in other texts, and only then does the index show which field
// held it.
const char* const kPageScript = R"js((function(){"use strict";
var q=document.getElementById("q"),count=document.getElementById("count"),body=document.body;
var page=body.getAttribute("data-page"),here=body.getAttribute("data-module")||"";
var index=window.PREFBASE_INDEX||{k:[],m:[]},forgiven=index.w||{s:[],u:[]};
var onlyChanged=document.getElementById("only-changed"),onlyWarnings=document.getElementById("only-warnings");
var CHANGED=1,WARNINGS=2,LIMIT=200,RANKED=100;
var items=null,rows=null,firstHit=null;

function query(){var text=q.value.toLowerCase().trim(),words=text.split(/\s+/).filter(Boolean);
return{text:text,words:words,terms:terms(words),
flags:(onlyChanged&&onlyChanged.checked?CHANGED:0)|(onlyWarnings&&onlyWarnings.checked?WARNINGS:0)};}
function active(s){return s.words.length>0||s.flags!==0;}

// Ranking.
function wordStart(name,at){if(at===0)return true;var p=name.charCodeAt(at-1),c=name.charCodeAt(at);
return p===95||(c>=65&&c<=90&&((p>=97&&p<=122)||(p>=48&&p<=57)));}
function wordEnd(name,at){return at>=name.length||name.charCodeAt(at)===95||wordStart(name,at);}
function nameTier(word,item){var lower=item.lower;
if(lower.startsWith(word)||(item.inner&&item.short.startsWith(word)))return 1;
var tier=0;for(var at=lower.indexOf(word);at>=0;at=lower.indexOf(word,at+1)){
if(!wordStart(item.name,at)){if(!tier)tier=4;continue;}
if(wordEnd(item.name,at+word.length))return 2;tier=3;}
return tier;}
// Words that mean the same (index.w, the tool's tables): a phrase of a synonym group is one term of the query;
// a term also finds its synonyms (a phrase in names without its blanks) and a unit word its unit's suffix.
function phraseAt(words,at){for(var g=0;g<forgiven.s.length;g++)for(var i=0;i<forgiven.s[g].length;i++){
var p=forgiven.s[g][i].split(" ");if(p.length>1&&at+p.length<=words.length&&p.every(function(w,j){return words[at+j]===w;}))return p;}
return null;}
function synonymsOf(text){for(var g=0;g<forgiven.s.length;g++)if(forgiven.s[g].indexOf(text)>=0)
return forgiven.s[g].filter(function(x){return x!==text;});return [];}
function unitOf(text){for(var u=0;u<forgiven.u.length;u++)if(forgiven.u[u][1].indexOf(text)>=0)return forgiven.u[u][0].toLowerCase();return "";}
function terms(words){var out=[];for(var at=0;at<words.length;){var p=phraseAt(words,at)||[words[at]],typed=p.join(" ");
out.push({w:p,s:synonymsOf(typed),u:unitOf(typed)});at+=p.length;}return out;}
function spellingTier(text,item){var tier=nameTier(text.replace(/ /g,""),item);return tier||(item.other.indexOf(text)>=0?5:0);}
// The term as typed (each word of a phrase), or its best synonym or unit when that ranks better: {worst,sum}; null: nowhere.
function termScore(t,item){var worst=0,sum=0,i,tier;
for(i=0;i<t.w.length;i++){tier=spellingTier(t.w[i],item);if(!tier){worst=0;break;}if(tier>worst)worst=tier;sum+=tier;}
var best=worst||6,other=false;
for(i=0;i<t.s.length;i++){tier=spellingTier(t.s[i],item);if(tier&&tier<best){best=tier;other=true;}}
if(best>2&&t.u&&item.lower.endsWith(t.u)){best=2;other=true;}
if(best===6)return null;return other?{worst:best,sum:best*t.w.length}:{worst:worst,sum:sum};}
// {key, count: the words matched}, or null; lower keys rank first.
function rank(s,item){if((item.flags&s.flags)!==s.flags)return null;if(!s.words.length)return{key:0,count:0};
var worst=0,sum=0,count=0;for(var i=0;i<s.terms.length;i++){var r=termScore(s.terms[i],item);if(!r)continue;
count+=s.terms[i].w.length;if(r.worst>worst)worst=r.worst;sum+=r.sum;}
if(!count)return null;if(item.lower===s.text||item.short===s.text)return{key:0,count:count};
return{key:worst*1e6+sum*1e3+Math.min(item.name.length-item.inner,999),count:count};}
// The items that match every word, best first; when none does, those that match the most words (hits.partial).
function search(list,s){var hits=[],most=s.words.length?1:0;
for(var i=0;i<list.length;i++){var r=rank(s,list[i]);if(!r||r.count<most)continue;
if(r.count>most){most=r.count;hits=hits.filter(function(h){return h.count>=most;});}
hits.push({item:list[i],key:r.key,count:r.count,at:i});}
hits.sort(function(a,b){return a.key-b.key||a.at-b.at;});hits.partial=hits.length>0&&most<s.words.length;return hits;}
function matches(s,item){var r=rank(s,item);return !!r&&r.count===s.words.length;}
function missing(s,item){var out=[];s.terms.forEach(function(t){if(!termScore(t,item))out=out.concat(t.w);});return out;}
function hitsPerModule(s){var n={};for(var i=0;i<items.length;i++)if(matches(s,items[i]))n[items[i].module]=(n[items[i].module]||0)+1;return n;}

// What is searched: the index of every module, and a module page's rows.
function indexItems(){if(items)return items;items=[];
index.m.forEach(function(mod){var prefix=mod.n==="New"?"":mod.n+"_";
mod.e.forEach(function(e){var name=prefix+e[0],fields=[e[1]||"",e[2]>=0?index.k[e[2]]:"",e[3]||"",e[4]||"",mod.l||""];
var lower=name.toLowerCase();items.push({module:mod.n,name:name,lower:lower,short:lower.slice(prefix.length),inner:prefix.length,fields:fields,
other:fields.join("\n").toLowerCase(),flags:e[5]||0,id:e[6]||idOf(name)});});});
return items;}
function rowItems(){if(rows)return rows;var inner=here==="New"?0:here.length+1;
var longName=(index.m.filter(function(mod){return mod.n===here;})[0]||{}).l||"";
rows=Array.prototype.map.call(document.querySelectorAll(".defaults>.r"),function(r){var name=r.firstChild.firstChild.textContent;
var lower=name.toLowerCase();return{row:r,name:name,lower:lower,short:lower.slice(inner),inner:inner,
other:(r.textContent+"\n"+longName).toLowerCase(),
flags:(r.classList.contains("chg")?CHANGED:0)|(r.classList.contains("w")?WARNINGS:0),place:-1,order:""};});
return rows;}
function idOf(name){var out="",bytes=new TextEncoder().encode(name);for(var i=0;i<bytes.length;i++){var b=bytes[i],c=String.fromCharCode(b);
out+=/[A-Za-z0-9_.\-]/.test(c)?c:"~"+(b<16?"0":"")+b.toString(16).toUpperCase();}return out||"~";}

// Links that carry the search.
function state(){var p=new URLSearchParams(),v=q.value.trim();if(v)p.set("q",v);
if(onlyChanged&&onlyChanged.checked)p.set("changed","1");if(onlyWarnings&&onlyWarnings.checked)p.set("warnings","1");
var t=p.toString();return t?"?"+t:"";}
function withQuery(href){var at=href.indexOf("#"),hash=at<0?"":href.slice(at),base=(at<0?href:href.slice(0,at)).split("?")[0];return base+state()+hash;}
function link(text,href){var a=document.createElement("a");a.textContent=text;a.href=withQuery(href);return a;}
function carry(){var links=document.querySelectorAll("a.carry");for(var i=0;i<links.length;i++)links[i].href=withQuery(links[i].getAttribute("href"));}
function perModule(box,n,skip){var first=true;
index.m.forEach(function(mod){if(!n[mod.n]||mod.n===skip)return;if(!first)box.appendChild(document.createTextNode(", "));first=false;
box.appendChild(link(mod.n+" ("+n[mod.n]+")",mod.n+".html"));});return !first;}

// A module page: its rows filtered and ranked, and the other modules with hits.
// A module page shows only the rows that match every word.
function filterRows(s){var list=rowItems(),on=active(s),hits=on?search(list,s):[],ranked=s.words.length>0,i;
if(hits.partial)hits=[];
for(i=0;i<list.length;i++)list[i].place=-1;for(i=0;i<hits.length;i++)hits[i].item.place=i;
for(i=0;i<list.length;i++){var it=list[i],show=!on||it.place>=0,order=ranked&&show&&it.place<RANKED?String(it.place-RANKED):"";
if(it.row.hidden===show)it.row.hidden=!show;if(it.order!==order)it.row.style.order=it.order=order;}
firstHit=hits.length?hits[0].item.row:null;
count.textContent=on?hits.length+" of "+list.length+" defaults":list.length+" defaults";}
function elsewhere(s){var box=document.getElementById("elsewhere");if(!box)return;box.textContent="";if(!active(s))return;
box.appendChild(document.createTextNode("Matches in other modules: "));
indexItems();if(!perModule(box,hitsPerModule(s),here))box.textContent="";}

// The index: the ranked hits of every module.
var FIELDS=["built-in value","keyword","loads into","set to","module"];
function nameNode(a,name){var from=0;for(var at=1;at<name.length;at++)if(wordStart(name,at)){
a.appendChild(document.createTextNode(name.slice(from,at)));a.appendChild(document.createElement("wbr"));from=at;}
a.appendChild(document.createTextNode(name.slice(from)));}
// Where the first word (or its synonym) that the name lacks was found.
function matchedText(s,item){for(var i=0;i<s.terms.length;i++){var texts=s.terms[i].w.concat(s.terms[i].s);
for(var j=0;j<texts.length;j++){var w=texts[j];if(nameTier(w.replace(/ /g,""),item))break;
for(var f=0;f<item.fields.length;f++){var text=item.fields[f];if(text.toLowerCase().indexOf(w)<0)continue;
if(f===1)text=text.split(" ").filter(function(k){return k.toLowerCase().indexOf(w)>=0;})[0]||text;
return FIELDS[f]+" "+(text.length>80?text.slice(0,77)+"...":text);}}}return "";}
function results(s){var box=document.getElementById("results");box.textContent="";firstHit=null;
if(!active(s)){count.textContent="";return;}
var hits=search(indexItems(),s);count.textContent=hits.partial?"no default matches every word; "+hits.length+" match the most (partial)":
hits.length+(hits.length===1?" matching default":" matching defaults");
var n={};hits.forEach(function(h){n[h.item.module]=(n[h.item.module]||0)+1;});
var per=document.createElement("p");per.className="note";perModule(per,n,"");box.appendChild(per);
var list=document.createElement("ol");hits.slice(0,LIMIT).forEach(function(h){var f=h.item,li=document.createElement("li");
var a=link("",f.module+".html#"+f.id);a.className="hit";nameNode(a,f.name);li.appendChild(a);li.appendChild(document.createTextNode(" "));
var m=document.createElement("small");m.textContent=f.module;li.appendChild(m);
var why=s.words.length&&h.key>=5e6?matchedText(s,f):"";if(hits.partial)why="partial, without "+missing(s,f).join(" ")+(why?": "+why:"");if(why){var w=document.createElement("small");w.className="why";w.textContent=" \u00b7 "+why;li.appendChild(w);}
list.appendChild(li);});box.appendChild(list);firstHit=list.querySelector("a.hit");
if(hits.length>LIMIT){var more=document.createElement("p");more.className="note";more.textContent="and "+(hits.length-LIMIT)+" more: narrow the search or open a module.";box.appendChild(more);}}

function render(){var t0=performance.now(),s=query();
if(page==="module"){filterRows(s);elsewhere(s);}else if(page==="index"){results(s);}
carry();try{history.replaceState(null,"",location.pathname+state()+location.hash);}catch(e){}
body.setAttribute("data-filter-ms",(performance.now()-t0).toFixed(1));body.setAttribute("data-filtered",q.value);body.setAttribute("data-only",String(s.flags));}
function openFirst(){if(!firstHit)return;if(page==="index"){location.href=firstHit.href;return;}
if(location.hash==="#"+firstHit.id)firstHit.scrollIntoView();else location.hash=firstHit.id;}
function show(id){var row=id&&document.getElementById(id);if(!row||!row.hidden)return false;row.hidden=false;
if(rows)count.textContent=rows.filter(function(r){return!r.row.hidden;}).length+" of "+rows.length+" defaults";return true;}
function reveal(){if(show(location.hash.slice(1)))document.getElementById(location.hash.slice(1)).scrollIntoView();}
function typing(t){return t&&(t.isContentEditable||t.tagName==="TEXTAREA"||t.tagName==="SELECT"||(t.tagName==="INPUT"&&t.type!=="checkbox"));}
document.addEventListener("click",function(e){var a=e.target.closest&&e.target.closest("a[href^='#']");if(a)show(a.getAttribute("href").slice(1));});
document.addEventListener("keydown",function(e){if(e.key!=="/"||e.ctrlKey||e.metaKey||e.altKey||typing(e.target))return;e.preventDefault();q.focus();q.select();});
q.addEventListener("keydown",function(e){if(e.key==="Enter"){e.preventDefault();openFirst();}});
q.addEventListener("input",render);[onlyChanged,onlyWarnings].forEach(function(c){if(c)c.addEventListener("change",render);});
var header=document.querySelector("header");function measure(){if(header)document.documentElement.style.setProperty("--header",header.offsetHeight+"px");}
measure();window.addEventListener("resize",measure);window.addEventListener("hashchange",reveal);
var params=new URLSearchParams(location.search);q.value=params.get("q")||"";
if(onlyChanged)onlyChanged.checked=params.get("changed")==="1";if(onlyWarnings)onlyWarnings.checked=params.get("warnings")==="1";
if(active(query())){render();reveal();}else if(page==="module"){count.textContent=rowItems().length+" defaults";}
// What the search looks in is prepared once the page has loaded, not at the first key.
setTimeout(function(){indexItems();if(page==="module")rowItems();},0);
})();
)js";

} // namespace prefbase::tool::reference
